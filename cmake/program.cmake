# An interactive program: the sources of its folder but main.cpp as a library (so
# that tests can drive its screens headless), on top of the runtime, and the program
# itself delivered into the package (cmake/deliver.cmake).
function(quib_add_program library program)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${library} STATIC ${sources})
  quib_include_root(${library} PUBLIC ${library})
  target_link_libraries(${library} PUBLIC common)

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${library})
  quib_deliver(${program})
endfunction()
