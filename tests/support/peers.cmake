# Loopback HTTP peers for tests (fault-injecting server, fake Xtream panel, M3U host, TMDB stub).
# Included from tests/CMakeLists.txt, so paths are relative to tests/.
target_sources(velmora_test_support PRIVATE
    support/test_http_server.h support/test_http_server.cpp
    support/fake_peers.h support/fake_peers.cpp
    support/device_service_stub.h support/device_service_stub.cpp
    support/dev_services_process.h support/dev_services_process.cpp)
set_property(SOURCE support/fake_peers.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    VELMORA_PEER_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/support/fixtures")

velmora_add_test(tst_fake_peers LABEL unit SOURCES unit/tst_fake_peers.cpp)
