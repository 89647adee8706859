// The C library's conversion between character sets carries tables for dozens of older Asian encodings, about a
// hundred kilobytes of the download even compressed. In the web build nothing converts between character sets but
// the sound library, and only to read the tags of MP3 music, which the page does not ship; so conversions are
// refused, as from a C library built without them, and the tables stay out of the program.
#include <iconv.h>

#include <cerrno>
#include <cstddef>

extern "C" iconv_t iconv_open(const char* /*to*/, const char* /*from*/) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

extern "C" std::size_t iconv(iconv_t /*converter*/, char** /*in*/, std::size_t* /*inLeft*/, char** /*out*/,
                             std::size_t* /*outLeft*/) {
    errno = EBADF;
    return static_cast<std::size_t>(-1);
}
