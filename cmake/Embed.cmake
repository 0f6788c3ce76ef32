# A script: writes to OUTPUT the C++ definition of corvinta::assets::NAME, which holds the bytes of INPUT.

file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Made by cmake/Embed.cmake.

#include \"assets/assets.h\"

static constexpr std::uint8_t bytes[] = {${bytes}};
constinit const corvinta::assets::File corvinta::assets::${NAME}{bytes};
")
