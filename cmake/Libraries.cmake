find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(CommonLibraries REQUIRED IMPORTED_TARGET fmt libsodium re2 libenet)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal libcurl)
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET sqlite3 openssl)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET gmock gtest_main)
