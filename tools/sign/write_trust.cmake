# Writes the interface version, a hash of the host's headers, and the source that builds it and the public key into the app.
foreach(header ${HEADERS})
    file(SHA256 ${header} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 version "${hashes}")
execute_process(COMMAND openssl pkey -in ${KEY} -pubout OUTPUT_VARIABLE public_key COMMAND_ERROR_IS_FATAL ANY)

file(WRITE ${VERSION_FILE} ${version})
file(WRITE ${SOURCE_FILE} "#include \"platform/modules/signature.h\"
velmora::modules::Trust velmora::modules::builtInTrust() {
    return {R\"(${public_key})\", \"${version}\"};
}
")
