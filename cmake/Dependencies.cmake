find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick QuickControls2 Svg Multimedia Pdf Test)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)

find_package(PkgConfig REQUIRED)
# Only the libraries are taken: these packages' compile flags would rule out the precompiled headers.
pkg_check_modules(SOUND REQUIRED fluidsynth rtaudio rtmidi jack sndfile samplerate)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
