# Every dependency is a Debian package (scripts/install-deps installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pango pangoft2 fontconfig freetype2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
# cpp-httplib's layout depends on its compile definitions: always take them from pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# libphonenumber ships neither a CMake package nor a pkg-config file.
find_path(PHONENUMBER_INCLUDE_DIR phonenumbers/phonenumberutil.h REQUIRED)
find_library(PHONENUMBER_LIBRARY phonenumber REQUIRED)
add_library(Quorvi::phonenumber INTERFACE IMPORTED)
target_include_directories(Quorvi::phonenumber INTERFACE ${PHONENUMBER_INCLUDE_DIR})
target_link_libraries(Quorvi::phonenumber INTERFACE ${PHONENUMBER_LIBRARY})

if(QUORVI_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(QUORVI_BENCH)
  find_package(benchmark REQUIRED)
endif()
