// The graphics driver keeps memory in its globals. Once it is unloaded LeakSanitizer cannot see those any more, and
// reports the memory as lost. So in a sanitized program nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
