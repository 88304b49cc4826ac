// What LeakSanitizer needs to work in a program that loads the graphics driver. Linked into sanitized programs only.

/// The driver keeps memory in its globals, which would look lost once it is unloaded. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The sanitizer guesses where a loaded library's thread-local data lies, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
