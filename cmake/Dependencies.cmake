# Libraries come from the distribution's packages; see scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)

# Boost.Describe is header-only; the 1.81 headers live in the default include path.
add_library(rw_boost INTERFACE)
find_path(BOOST_DESCRIBE_DIR boost/describe.hpp REQUIRED)
target_include_directories(rw_boost SYSTEM INTERFACE ${BOOST_DESCRIBE_DIR})

# Everything that only the engine's implementation may see.
add_library(rw_platform_deps INTERFACE)
target_include_directories(rw_platform_deps SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(rw_platform_deps INTERFACE PkgConfig::SDL2 PkgConfig::GLES nlohmann_json::nlohmann_json
                      ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})

# The services console's widgets; its back ends are not used: the console draws with our quads.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
