set(WARDWELL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional> <ranges>
    <set> <span> <string> <typeindex> <unordered_map> <unordered_set> <variant> <vector> <nlohmann/json.hpp>
    <glm/glm.hpp>)

# Makes a target that only holds a precompiled header, for other targets with the same flags to reuse.
function(wardwell_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${WARDWELL_COMMON_HEADERS} ${ARGN})
endfunction()

# Compiles the target's sources folder by folder: most of a file's cost is the headers it shares with its neighbours.
# Unlike CMake's own unity files these name their sources by relative paths, so that ccache serves every checkout.
function(wardwell_unity target)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    foreach(source IN LISTS sources)
        cmake_path(RELATIVE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders ${folder})
        string(APPEND includes_${folder} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(CONFIGURE OUTPUT unity/${folder}.cpp CONTENT "${includes_${folder}}")
        target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/unity/${folder}.cpp)
    endforeach()
endfunction()

# wardwell_library(<name> <folder> [EXCEPT <regex>] [USES <public>...] [HIDES <private>...])
# One library from all the sources below a folder.
function(wardwell_library name folder)
    cmake_parse_arguments(arg "" "EXCEPT" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} REUSE_FROM ${WARDWELL_PCH})
    wardwell_unity(${name})
endfunction()
