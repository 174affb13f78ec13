set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

include_directories("${PROJECT_SOURCE_DIR}")
# Designated initialisers leave fields at their defaults on purpose; g++ 12 reports false overlaps in std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linked by everything that runs the game; the baker stays fast without it.
add_library(kestrune_sanitizers INTERFACE)
if(KESTRUNE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(kestrune_sanitizers INTERFACE ${sanitizers})
    target_compile_definitions(kestrune_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(kestrune_sanitizers INTERFACE ${sanitizers})
    target_sources(kestrune_sanitizers INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp>")
endif()

# Sets `variable` to every source file below `folder`.
function(sources_below variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
