// Process-wide settings of the sanitizers, for the programs that open a window through SDL and the graphics driver.
// They sit in the window's folder, which is compiled as one object, so that every program that links the window links
// them too: the sanitizers' runtime only asks for them, and a file of a static library that nothing calls is left out.

#ifdef WARDWELL_SANITIZE
// Keeps the graphics driver loaded: once it is gone, what its globals hold looks leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL opens the desktop's message bus for a window, and leaves that library's own globals allocated at the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// The leak check walks the thread-local blocks that libraries opened at run time take through __tls_get_addr. At the
// exit of some test programs it met a bogus block of the main thread there and crashed after every test had passed.
// Those blocks hold the graphics driver's own data, so the check does without them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
