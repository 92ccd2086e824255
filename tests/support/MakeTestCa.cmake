# Makes the certificates of the local TLS test servers in OUT_DIR with
# OPENSSL (run at configure time; nothing secret is kept in the sources):
#   ca.pem                 the test authority the tests trust
#   server.pem, server.key a server certificate for 127.0.0.1 and localhost
#   otherhost.pem          the same key, certified for another host name
#   untrusted-ca.pem       a second authority nobody trusts
#   untrusted-server.pem   the server key certified by that second authority
if(NOT OPENSSL OR NOT OUT_DIR)
    message(FATAL_ERROR "MakeTestCa.cmake needs OPENSSL and OUT_DIR")
endif()
file(MAKE_DIRECTORY ${OUT_DIR})

function(run_openssl)
    execute_process(COMMAND ${OPENSSL} ${ARGN}
        WORKING_DIRECTORY ${OUT_DIR}
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "openssl ${ARGN} failed: ${err}")
    endif()
endfunction()

file(WRITE ${OUT_DIR}/ca.ext
    "basicConstraints=critical,CA:TRUE\n"
    "keyUsage=critical,keyCertSign,cRLSign\n"
    "subjectKeyIdentifier=hash\n")
file(WRITE ${OUT_DIR}/server.ext
    "basicConstraints=critical,CA:FALSE\n"
    "keyUsage=critical,digitalSignature,keyEncipherment\n"
    "extendedKeyUsage=serverAuth\n"
    "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
    "authorityKeyIdentifier=keyid\n")
file(WRITE ${OUT_DIR}/otherhost.ext
    "basicConstraints=critical,CA:FALSE\n"
    "keyUsage=critical,digitalSignature,keyEncipherment\n"
    "extendedKeyUsage=serverAuth\n"
    "subjectAltName=DNS:other-host.invalid\n"
    "authorityKeyIdentifier=keyid\n")

foreach(ca ca untrusted-ca)
    set(cn "Quillora test authority")
    if(ca STREQUAL "untrusted-ca")
        set(cn "Quillora untrusted test authority")
    endif()
    run_openssl(req -new -newkey rsa:2048 -nodes -keyout ${ca}.key -out ${ca}.csr
        -subj "/O=Quillora tests/CN=${cn}")
    run_openssl(x509 -req -in ${ca}.csr -signkey ${ca}.key -days 7300 -sha256
        -extfile ca.ext -out ${ca}.pem)
endforeach()

run_openssl(req -new -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1")
run_openssl(x509 -req -in server.csr -CA ca.pem -CAkey ca.key -set_serial 2 -days 7300 -sha256
    -extfile server.ext -out server.pem)
# Its subject names the other host too: a client must not match 127.0.0.1 anywhere.
run_openssl(req -new -key server.key -out otherhost.csr -subj "/CN=other-host.invalid")
run_openssl(x509 -req -in otherhost.csr -CA ca.pem -CAkey ca.key -set_serial 3 -days 7300 -sha256
    -extfile otherhost.ext -out otherhost.pem)
run_openssl(x509 -req -in server.csr -CA untrusted-ca.pem -CAkey untrusted-ca.key -set_serial 4 -days 7300
    -sha256 -extfile server.ext -out untrusted-server.pem)
file(REMOVE ${OUT_DIR}/ca.csr ${OUT_DIR}/untrusted-ca.csr ${OUT_DIR}/server.csr ${OUT_DIR}/otherhost.csr)
