# Every *_test.cpp goes into one program. The Python tests check the art, and start the built programs.
include(GoogleTest)
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp)
add_executable(virelanta-tests ${test_sources})
expose_folder(virelanta-tests tests)
target_link_libraries(virelanta-tests PRIVATE harness bench game GTest::gmock GTest::gtest_main)
target_compile_definitions(virelanta-tests PRIVATE VIRELANTA_GAME_SOURCES="${PROJECT_SOURCE_DIR}/src/game")
# Tests spend their time in the game, not in themselves, and build much faster unoptimised.
target_compile_options(virelanta-tests PRIVATE -O0)
gtest_discover_tests(virelanta-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

if(VIRELANTA_SANITIZE)
  return()
endif()

function(add_python_tests name folder)
  add_test(NAME ${name} COMMAND ${PYTHON} -m unittest discover -s ${folder} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 900 ENVIRONMENT "VIRELANTA_BUILD=${CMAKE_BINARY_DIR};JAVA=${JAVA_HOME}/bin/java")
endfunction()

add_python_tests(Art tests/art)
add_python_tests(Drive tests/tools)
add_python_tests(Desktop tests/platform/desktop)

if(JNI_FOUND)
  find_package(Java REQUIRED COMPONENTS Development)
  include(UseJava)
  foreach(host full bare)
    file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS tests/platform/jni/common/*.java tests/platform/jni/${host}/*.java)
    add_jar(${host}-host ${java_sources})
  endforeach()
  add_library(jni-probe SHARED tests/platform/jni/probe.cpp)
  target_link_libraries(jni-probe PRIVATE jni game)
  add_python_tests(JavaHost tests/platform/jni)
endif()
