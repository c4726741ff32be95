# Every folder's headers are included as "name/header.h" through an include root of
# its own: a directory in the build tree that holds nothing but a link to that
# folder, under the name it is included by (the last part of its path unless given).
# A target gets the roots of its own folder and, through what it links, of the
# folders below it, so a header of any other folder is not found at all.
function(quib_include_root target scope folder)
  set(name ${folder})
  if(ARGC GREATER 3)
    set(name ${ARGV3})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# A layer of the runtime: the sources of folder/layer as the static library
# folder_layer, its headers included as "layer/name.h".
function(quib_add_layer folder layer)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/${layer}/*.cpp)
  add_library(${folder}_${layer} STATIC ${sources})
  quib_include_root(${folder}_${layer} PUBLIC ${folder}/${layer} ${layer})
endfunction()
