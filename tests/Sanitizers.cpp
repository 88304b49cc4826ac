// What the sanitizers need to work beside SDL and the graphics driver. Linked into sanitized programs only.

/// The driver keeps memory in its globals, which would look lost once it is unloaded. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The sanitizer guesses where a loaded library's thread-local data lies, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

/// SDL guards the pixel formats that pictures share with a spin lock of its own, which ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "called_from_lib:libSDL2-2.0.so";
}
