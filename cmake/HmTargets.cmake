# Shared target helpers: one warning set, one precompiled header list, one way to
# declare a layer library or a test executable.

function(hm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(HM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(hm_pch target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/hm_pch.h)
endfunction()

# Sources of a folder are compiled a batch at a time (one translation unit per batch): most of a file's
# compile time is spent parsing the same Qt and standard headers, which a batch parses once.
set(HM_UNITY_BATCH 16 CACHE STRING "Sources per translation unit in the unity build (0 turns it off)")
function(hm_unity target)
  if(HM_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HM_UNITY_BATCH})
    # Inside a batch every source but the first reads as an included file, and GCC then warns about any
    # coroutine or class of it that uses a type of its anonymous namespace: a false alarm here.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# hm_add_layer(<target> DIR <folder> [LIBS ...])
# A static layer library made of every .cpp below <folder>. Sources are globbed so that
# parallel work on different features never fights over one list.
function(hm_add_layer target)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/host)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  hm_warnings(${target})
  hm_pch(${target})
  hm_unity(${target})
endfunction()

# hm_add_test(<target> DIR <folder> [LIBS ...])
# One GoogleTest executable per area, made of every .cpp below <folder>, run by CTest.
function(hm_add_test target)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE hm_test_support ${ARG_LIBS})
  hm_warnings(${target})
  hm_pch(${target})
  hm_unity(${target})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HM_BIN_DIR=${CMAKE_BINARY_DIR}/bin;HM_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()
