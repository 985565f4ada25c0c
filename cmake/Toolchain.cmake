set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# A link cycle between two folders fails the configure step.
set_property(GLOBAL PROPERTY GLOBAL_DEPENDS_NO_CYCLES ON)

# The battle's figures depend on each product being rounded before the next sum.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
                    -Wformat=2 -Wfloat-conversion -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(SG_STRICT)
    add_compile_options(-Werror)
endif()

if(SG_SANITIZERS)
    add_compile_options(-fsanitize=${SG_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SG_SANITIZERS})
endif()

find_program(SG_CCACHE ccache)
if(SG_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${SG_CCACHE})
endif()

find_program(SG_MOLD mold)
if(SG_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(SG_CLANG_TIDY "Run clang-tidy on each source as it is compiled" OFF)
if(SG_CLANG_TIDY)
    find_program(SG_TIDY clang-tidy REQUIRED)
    # The tree is kept clean, so that any new finding stops the build.
    set(CMAKE_CXX_CLANG_TIDY ${SG_TIDY} --warnings-as-errors=*)
endif()
