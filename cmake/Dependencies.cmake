# Every outside library. scripts/setup installs the Debian packages that hold them.

# Global, so that a game which adds the client as a folder of its build can link against the client's libraries.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(dw REQUIRED IMPORTED_TARGET GLOBAL libdw)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
pkg_check_modules(pcre2 REQUIRED IMPORTED_TARGET GLOBAL libpcre2-8)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET GLOBAL libzip)

# For the Java bridge and its tests. Nothing that the desktop client links uses them.
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

find_file(VELK_DEFAULT_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy wenquanyi/wqy-microhei
          DOC "The font of texts that name none" REQUIRED)

# Vectors start as zero and rotations as the identity.
target_compile_definitions(glm::glm INTERFACE GLM_FORCE_CTOR_INIT)

# These only ask for C library features that C++ has anyway, and would clash with the precompiled headers.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
