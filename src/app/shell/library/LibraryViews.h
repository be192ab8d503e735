#pragma once

#include "app/shell/library/LibraryImageCache.h"
#include "platform/framework/View.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ViewNavigator.h"

namespace velmora {

/// The library's left pane: the groups of lessons to choose from.
class LibraryNavigationView : public View {
    Q_OBJECT
    VELMORA_PROPERTY(QString, title, setTitle, "My Library");
    VELMORA_PART(OptionList, list_bootcamps);
    VELMORA_PART(OptionList, list_songs);
    VELMORA_PART(OptionList, list_courses);
    VELMORA_PART(Label, lbl_courses, "Courses");
    VELMORA_PART(Button, btn_settings);
    VELMORA_PART(Button, btn_logout);

public:
    using View::View;
};

/// A pane of the library that shows cover art.
class LibraryPane : public View {
    Q_OBJECT
    Q_PROPERTY(QObject* imageCache READ imageCache CONSTANT)
    VELMORA_PROPERTY(QString, title, setTitle);

    QObject* imageCache() const { return LibraryImageCache::getInstance(); }
};

class LibraryLessonListView : public LibraryPane {
    Q_OBJECT
    /// Its items are `LibraryLessonRenderer`s.
    VELMORA_PART(List, list_lessons);
    VELMORA_PART(Label, lbl_loading, "Loading lessons…");
    VELMORA_PART(Label, lbl_noLessons);
};

class LibraryLessonDetailView : public LibraryPane {
    Q_OBJECT
    VELMORA_PART(Image, img_albumArt);
    VELMORA_PART(Label, lbl_subTitleA);
    VELMORA_PART(Label, lbl_subTitleB);
    VELMORA_PART(Part, box_content);
    VELMORA_PART(Label, box_buttonLabel);
    VELMORA_PART(Part, box_downloadContainer);
    VELMORA_PART(ProgressBar, rect_downloadProgress);
    VELMORA_PART(Label, lbl_downloadProgress);
    VELMORA_PART(Button, btn_download);
    VELMORA_PART(Button, btn_play);
    VELMORA_PART(Button, btn_uninstall);
};

class LibraryView : public View {
    Q_OBJECT
    // The navigation pane comes last: its first choice may be answered at once, and the others must hear of it.
    VELMORA_PART(ViewNavigator, viewNav_main);
    VELMORA_PART(ViewNavigator, viewNav_detail);
    VELMORA_PART(LibraryNavigationView, navigation);

public:
    LibraryView()
    {
        viewNav_main.pushView<LibraryLessonListView>();
        viewNav_detail.pushView<LibraryLessonDetailView>();
        viewNav_detail.setVisible(false);
    }
};

} // namespace velmora
