# add_module(<target> <folder> [USES <targets>...] [PRIVATE_USES <targets>...])
#
# Makes a static library of the sources under <folder>. Its headers are included by their path below src/ (or
# below the root, for tools and tests), but only by targets that use it: each module's include directory holds
# just a link to its own folder. An include that points the wrong way therefore fails the build.
function(add_module target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE_USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  expose_folder(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
endfunction()

function(expose_folder target folder)
  string(REGEX REPLACE "^src/" "" include_path ${folder})
  set(link ${CMAKE_BINARY_DIR}/include/${target}/${include_path})
  cmake_path(GET link PARENT_PATH link_folder)
  file(MAKE_DIRECTORY ${link_folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${target})
endfunction()
