// Linked into every program of the sanitizer build.
//
// The leak check of this compiler's runtime keeps track of thread-local storage that libraries allocate on first use.
// On some heap layouts it records a range that is not there, and then crashes at exit instead of reporting. That
// tracking is turned off; the rest of the thread-local storage, and everything else the program keeps, is checked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
