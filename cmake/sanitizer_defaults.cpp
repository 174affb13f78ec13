// Part of every program that is built with the sanitizers.

/// Libraries stay loaded. Once the graphics driver has gone, what its globals hold looks leaked, and has no name to
/// be suppressed by.
extern "C" int dlclose(void*)
{
    return 0;
}

/// The desktop's libraries keep a few kilobytes to the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libX11\n"
           "leak:libjvm\n"
           "leak:libjimage\n"
           "leak:libdbus\n"
           "leak:libfontconfig\n" // holds its patterns by offsets, which are not seen as pointers
           "leak:libasound\n"
           "leak:vorbis_info_init\n"; // the sound library's Ogg reader drops the header of a file it turns away
}

/// Not following the dynamic thread storage: with some layouts of the loaded libraries the checker read a range of
/// it that was never there and crashed at exit. What that storage points to is still found through the threads.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
