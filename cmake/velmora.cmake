# The few kinds of target this project is made of.

set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package) # what ships with the app
set(SERVED_DIR ${CMAKE_BINARY_DIR}/served)   # what the local server serves
set(SIGNING_KEY ${CMAKE_BINARY_DIR}/signing/private.pem)
set(INTERFACE_VERSION ${CMAKE_BINARY_DIR}/signing/interface_version)

# Adds every folder that matches one of the patterns and has a CMakeLists.txt.
macro(velmora_subdirectories)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endmacro()

# Gives a target its SOURCES (by default all below the current folder), its DEPENDS and the precompiled header.
function(velmora_sources target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC qt ${ARG_DEPENDS})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# velmora_library(name [SHARED] [SOURCES ...] [DEPENDS ...])
# SHARED is for what the host and its modules must have only once.
function(velmora_library name)
    cmake_parse_arguments(ARG "SHARED" "" "" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED)
        set_target_properties(${name} PROPERTIES OUTPUT_NAME velmora_${name} DEFINE_SYMBOL "")
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    else()
        add_library(${name} STATIC)
    endif()
    velmora_sources(${name} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# velmora_program(name [SOURCES ...] [DEPENDS ...])
function(velmora_program name)
    add_executable(${name})
    # Compiled like a library, or it could not share the precompiled header.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC)
    velmora_sources(${name} ${ARGN})
    # The platform opens these at the first sound and the first module; they have to be there beside it.
    add_dependencies(${name} media signing_library)
endfunction()

# The tests make and drop thousands of small scratch folders, each with a database, its log and the app's files:
# they go to memory where the machine keeps a roomy folder there, since no test checks the disk itself.
set(TEST_SCRATCH_FOLDER /dev/shm)
set(TEST_ENVIRONMENT "")
if(IS_DIRECTORY ${TEST_SCRATCH_FOLDER})
    execute_process(COMMAND df -Pk ${TEST_SCRATCH_FOLDER} OUTPUT_VARIABLE space ERROR_QUIET)
    if(space MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)")
        # Eight tests at once take a few hundred megabytes at most.
        if(CMAKE_MATCH_1 GREATER 2000000)
            set(TEST_ENVIRONMENT TMPDIR=${TEST_SCRATCH_FOLDER})
        endif()
    endif()
endif()

# velmora_test(name [COST SECONDS] [SOURCES ...] [DEPENDS ...]): a GoogleTest program; each of its tests runs in a
# process of its own. COST is about how long one of its tests takes, so that the long ones start first.
function(velmora_test name)
    cmake_parse_arguments(ARG "" "COST" "" ${ARGN})
    velmora_program(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
    set(properties TIMEOUT 600)
    if(ARG_COST)
        list(APPEND properties COST ${ARG_COST})
    endif()
    if(TEST_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT ${TEST_ENVIRONMENT})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# velmora_module(file DESTINATION folder... [SOURCES ...] [DEPENDS ...])
# Builds a module and puts it, signed, as <file>.so into each folder (relative to the build folder).
function(velmora_module file)
    cmake_parse_arguments(ARG "" "" "DESTINATION;SOURCES;DEPENDS" ${ARGN})
    set(target module_${file})
    add_library(${target} MODULE)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic)
    velmora_sources(${target} SOURCES ${ARG_SOURCES} DEPENDS platform ${ARG_DEPENDS})
    foreach(folder ${ARG_DESTINATION})
        set(signed ${CMAKE_BINARY_DIR}/${folder}/${file}.so)
        add_custom_command(OUTPUT ${signed}
            COMMAND velmora-sign ${SIGNING_KEY} ${INTERFACE_VERSION} $<TARGET_FILE:${target}> ${signed}
            DEPENDS ${target} velmora-sign signing ${SIGNING_KEY} ${INTERFACE_VERSION}
            COMMENT "Signing ${file}.so")
        list(APPEND outputs ${signed})
    endforeach()
    add_custom_target(${file} ALL DEPENDS ${outputs})
endfunction()

# velmora_content(DESTINATION folder FILES file...): copies files into a folder of the build folder.
function(velmora_content)
    cmake_parse_arguments(ARG "" "DESTINATION" "FILES" ${ARGN})
    foreach(file ${ARG_FILES})
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${CMAKE_BINARY_DIR}/${ARG_DESTINATION}/${name} COPYONLY)
    endforeach()
endfunction()
