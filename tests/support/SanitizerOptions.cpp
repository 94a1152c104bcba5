// Built into every test program, so that a test behaves the same under ctest and started by hand.

extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
/// The leak checker's walk over the threads' dynamically loaded TLS blocks reads past their ends on some
/// layouts of the graphics driver's blocks, and the checker itself then dies of a segmentation fault at
/// exit, whichever test ran. Our own code lives in the executable, whose TLS is still scanned.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// No library is ever unloaded, or the graphics driver's globals would vanish and all that they refer to
/// would look leaked, in a module that no suppression can name.
int dlclose(void*) {
    return 0;
}
#endif

/// The graphics driver keeps its own allocations until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}
}
