# cmake -DFOLDER=<content folder> -DOUTPUT=<source file> -P EmbedContent.cmake
# Writes the definition of contentFile(), which holds the bytes of every JSON file of the folder.
file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*.json)
set(cases "")
foreach(name ${names})
    file(READ ${FOLDER}/${name} bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    string(APPEND cases "    if (name == \"${name}\") {
        static const unsigned char bytes[] = {${bytes}};
        return {reinterpret_cast<const char*>(bytes), sizeof bytes};
    }
")
endforeach()
file(WRITE ${OUTPUT} "#include \"localserver/ContentFiles.h\"

std::string_view localserver::contentFile(std::string_view name) {
${cases}    return {};
}
")
