# Every folder's headers are included as "folder/name.h" through an include root of
# its own: a directory in the build tree that holds nothing but a link to that
# folder. A target gets the roots of its own folder and, through what it links, of
# the folders below it, so a header of any other folder is not found at all.
function(quib_include_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
