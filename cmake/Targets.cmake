# Adds every folder directly inside `parent` that has a CMakeLists.txt.
function(velmora_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A target that exists only to own a precompiled header for others to reuse.
function(velmora_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)
set(QT_HEADERS <QDateTime> <QDir> <QHash> <QJsonArray> <QJsonObject> <QObject> <QPainterPath> <QString> <QStringList>
    <QTransform> <QUrl> <QVariant>)
velmora_precompiled_headers(standard_headers HEADERS ${STANDARD_HEADERS})
velmora_precompiled_headers(qt_headers HEADERS ${STANDARD_HEADERS} ${QT_HEADERS} LINKS Qt6::Gui)

# One layer of the application: a library of everything in FOLDERS that sees only the layers and libraries in LINKS.
function(velmora_layer name)
    cmake_parse_arguments(arg "NO_QT;MOC" "" "FOLDERS;LINKS" ${ARGN})
    set(patterns)
    foreach(folder IN LISTS arg_FOLDERS)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_MOC)
        # Without the explicit dependency, a header that joins the folder later is never scanned.
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${sources}")
    endif()
    if(arg_NO_QT)
        target_precompile_headers(${name} REUSE_FROM standard_headers)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Gui)
        target_precompile_headers(${name} REUSE_FROM qt_headers)
    endif()
endfunction()

# One test program of everything under the current folder, labelled with the folder's path; arguments are its libraries.
# The tests that match the filter after JACK start JACK servers, whose clients of one name clash as they open, so they
# take turns.
function(velmora_tests)
    cmake_parse_arguments(arg "" "JACK" "" ${ARGN})
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/tests OUTPUT_VARIABLE label)
    string(REPLACE "/" "_" name "${label}_tests")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${name} REUSE_FROM test_headers)
    add_dependencies(${name} shared_files)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(arg_JACK)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER ${arg_JACK} PROPERTIES LABELS ${label} RESOURCE_LOCK jack)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER -${arg_JACK} PROPERTIES LABELS ${label})
    else()
        gtest_discover_tests(${name} ${discovery} PROPERTIES LABELS ${label})
    endif()
endfunction()

# The program `<folder>-bench` of everything in the current folder; arguments are its libraries.
function(velmora_benchmark)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${folder}-bench ${sources})
    target_include_directories(${folder}-bench PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${folder}-bench PRIVATE benchmark::benchmark ${ARGN})
    add_dependencies(${folder}-bench shared_files)
endfunction()
