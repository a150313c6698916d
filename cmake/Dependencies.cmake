# The Debian packages that scripts/setup.sh installs, as targets named dep::<what>.
# Their headers are SYSTEM includes so that warnings-as-errors applies to our code only.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(larkmoor_pkg name module)
  pkg_check_modules(${name}_PKG REQUIRED IMPORTED_TARGET GLOBAL ${module})
  add_library(dep::${name} ALIAS PkgConfig::${name}_PKG)
  get_target_property(dirs PkgConfig::${name}_PKG INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    set_target_properties(PkgConfig::${name}_PKG PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${dirs}")
  endif()
endfunction()

larkmoor_pkg(sdl2 sdl2)
larkmoor_pkg(ttf SDL2_ttf)
larkmoor_pkg(mixer SDL2_mixer)
larkmoor_pkg(epoxy epoxy)
larkmoor_pkg(glm glm)
larkmoor_pkg(bullet bullet)
larkmoor_pkg(sqlite sqlite3)
larkmoor_pkg(json nlohmann_json)
larkmoor_pkg(curl libcurl)
larkmoor_pkg(qqwing qqwing)
larkmoor_pkg(spdlog spdlog)
larkmoor_pkg(fontconfig fontconfig)

find_package(CLI11 CONFIG REQUIRED)
add_library(dep::cli11 ALIAS CLI11::CLI11)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Recast/Detour ship no pkg-config or CMake files on Debian.
add_library(dep_recast INTERFACE)
target_include_directories(dep_recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(dep_recast INTERFACE Recast Detour DetourCrowd)
add_library(dep::recast ALIAS dep_recast)

add_library(dep_stb INTERFACE)
target_include_directories(dep_stb SYSTEM INTERFACE /usr/include/stb)
add_library(dep::stb ALIAS dep_stb)

# Debian builds cpp-httplib as a library (with TLS): its header only declares, and the flags
# that select the declarations come with it.
larkmoor_pkg(httplib cpp-httplib)

# glTF models: Debian builds tinygltf as a shared library (with its own stb and nlohmann-json inside).
add_library(dep_tinygltf INTERFACE)
target_link_libraries(dep_tinygltf INTERFACE tinygltf)
add_library(dep::tinygltf ALIAS dep_tinygltf)
