/*
 * Checks that settings and skipped updates outlive a restart, and that values fall back to their
 * defaults only when they should. Tests write through LocalSettingService, call restart() to go
 * back to what was saved, and read again. The model's currentUser decides whose per-user values
 * are read and written, so tests switch users by assigning it.
 */
#include "app/data/TemporaryStorage.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/stores/ApplicationUpdateService.h"
#include "app/data/stores/LocalUserProfileDAO.h"

namespace velmora {
namespace {

struct SettingsTest : testing::Test {
    // The stores must be discarded first, because a service made before that would hold on to the
    // old one.
    void restart()
    {
        storage.restart();
        settings.emplace(model);
    }

    TemporaryStorage storage;
    EventBus bus;
    VelmoraModel model{bus};
    std::optional<LocalSettingService> settings{model};
};

TEST_F(SettingsTest, DefaultsHoldOnlyForKeysNeverSet)
{
    using namespace VolumeSetting;
    EXPECT_EQ(settings->getValue(ACCOMPANIMENT_VOLUME), 0.3);
    EXPECT_EQ(settings->getValue(COUNT_IN_VOLUME), 0.3);
    EXPECT_EQ(settings->getValue(METRONOME_VOLUME), 0.18);

    // Setting no value is itself a setting: after the restart it reads as invalid, not as the
    // default 2, until resetValue brings the default back.
    settings->setValue(PIANO_VOLUME);
    settings->setValue(VIDEO_VOLUME, NaN);
    settings->setValue(COUNT_IN_VOLUME, 0.8);
    // Must come back as text, not as the number it looks like.
    settings->setValue(AudioDeviceSetting::SAMPLE_RATE, "44100");
    settings->setValue(VelmoraSetting::OPEN_INTRO_BEFORE_LOGIN, false);
    restart();

    EXPECT_FALSE(settings->getValue(PIANO_VOLUME).isValid());
    EXPECT_TRUE(std::isnan(settings->getValue(VIDEO_VOLUME).toDouble()));
    EXPECT_EQ(settings->getValue(COUNT_IN_VOLUME), 0.8);
    EXPECT_EQ(settings->getValue(AudioDeviceSetting::SAMPLE_RATE).typeId(), QMetaType::QString);
    EXPECT_EQ(settings->getValue(VelmoraSetting::OPEN_INTRO_BEFORE_LOGIN), false);
    settings->resetValue(PIANO_VOLUME);
    EXPECT_EQ(settings->getValue(PIANO_VOLUME), 2);
}

TEST_F(SettingsTest, PerUserValuesFollowTheirUser)
{
    const VelmoraSetting& key = PerformanceEvaluationSetting::CORRECT_MS_FLOOR;
    // With no current user there is nowhere to keep a per-user value, so this has no effect.
    settings->setValue(key, 1);
    EXPECT_EQ(settings->getValue(key), 100);

    const auto first = model.currentUser = storage.addUser(1);
    settings->setValue(key, 80);
    settings->setValue(VolumeSetting::PIANO_VOLUME, 1);
    model.currentUser = storage.addUser(2);
    EXPECT_EQ(settings->getValue(key), 100);
    // The volume is shared: the second user sees the 1 set by the first, but not the first one's
    // 80.
    EXPECT_EQ(settings->getValue(VolumeSetting::PIANO_VOLUME), 1);

    settings->setValue(PerformanceEvaluationSetting::CORRECT_COLOR);

    restart();
    model.currentUser = first;
    EXPECT_EQ(settings->getValue(key), 80);
    model.currentUser = LocalUserProfileDAO::getInstance().getByUserId(2)->user;
    EXPECT_FALSE(settings->getValue(PerformanceEvaluationSetting::CORRECT_COLOR).isValid());
    model.currentUser = first;

    // Clears both the current user's own values and the shared ones.
    settings->restoreAllDefaults();
    restart();
    EXPECT_EQ(settings->getValue(key), 100);
    EXPECT_EQ(settings->getValue(VolumeSetting::PIANO_VOLUME), 2);
}

TEST_F(SettingsTest, SkippedUpdatesAreRemembered)
{
    EXPECT_FALSE(ApplicationUpdateService().isIgnored({.id = 3}));
    ApplicationUpdateService().ignoreUpdate({.id = 3});
    // Skipping a second update must not push out the first. The service is made anew in each call,
    // so the ids are kept outside it.
    ApplicationUpdateService().ignoreUpdate({.id = 4});
    EXPECT_TRUE(ApplicationUpdateService().isIgnored({.id = 3}));
    EXPECT_FALSE(ApplicationUpdateService().isIgnored({.id = 5}));
}

} // namespace
} // namespace velmora
