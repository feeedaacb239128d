# The libraries we build on. scripts/packages.txt names the Debian packages that hold them.

find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(BZip2 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Network Svg Multimedia)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(rabbitmq REQUIRED IMPORTED_TARGET librabbitmq)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
