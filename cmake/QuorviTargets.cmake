# Each layer's sources are the .cpp files under its folders, so adding a class
# never means editing a list here.
function(quorvi_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One GoogleTest executable over the .cpp files of the given test folders.
function(quorvi_test_executable name)
  cmake_parse_arguments(ARG "" "SHARDS" "DIRS;LIBS" ${ARGN})
  quorvi_glob_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # In the sanitized tree a test's own code is not optimised: what it checks runs in the libraries,
  # built at -O1, and an optimised batch of tests takes twice as long to compile.
  if(QUORVI_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib STREQUAL "quorvi_app")
      # Screens and layouts register themselves from their own files.
      list(APPEND libs "$<LINK_LIBRARY:WHOLE_ARCHIVE,quorvi_app>")
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE quorvi_test_support ${libs} GTest::gtest GTest::gmock)
  # One CTest entry per executable: a process start under the sanitizers costs
  # more than most tests, so tests share processes and executables run in parallel.
  # A long executable runs as several entries (gtest's shards), so no one entry nears the timeout
  # on a loaded two-core machine.
  set(environment "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  # Until CTest has timed a tree's entries, a COST starts the longest first, so none is left to
  # run alone at the end.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_${shard} PROPERTIES COST 50 ENVIRONMENT
                         "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
