# The programs are delivered in two builds of the same sources. This build is the one
# for the older processor class (quibmnp, quibdrp, quibdip); a second build of the
# whole tree, compiled for the newer class, delivers its interactive programs under
# the names with an "a" after "quib" (quibamnp, quibadrp, quibadip). Every program
# named quib??p that the tree builds gets its second build this way.
include(ExternalProject)

set(QUIB_NEWER_DIR ${CMAKE_BINARY_DIR}/newer)
ExternalProject_Add(newer_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${QUIB_NEWER_DIR}
    CMAKE_ARGS
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
        -DQUIB_PROCESSOR_LEVEL=${QUIB_NEWER_PROCESSOR_LEVEL}
        -DQUIB_NEWER_BUILD=OFF
        -DBUILD_TESTING=OFF
        -DQUIB_BENCHMARKS=OFF
    INSTALL_COMMAND ${CMAKE_COMMAND} -DFROM=${QUIB_NEWER_DIR}/package -DTO=${QUIB_PACKAGE_DIR}
                    -P ${CMAKE_CURRENT_LIST_DIR}/deliver_newer.cmake
    BUILD_ALWAYS ON
    LOG_CONFIGURE ON
    LOG_BUILD ON
    LOG_OUTPUT_ON_FAILURE ON)
