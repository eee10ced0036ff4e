// Linked into every program of the sanitizer builds.
//
// The leak check of this compiler's runtime keeps track of thread-local storage that libraries allocate on first use.
// On some heap layouts it records a range that is not there, and then crashes at exit instead of reporting. That
// tracking is turned off; the rest of the thread-local storage, and everything else the program keeps, is checked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// A race ends the program at once, so that a test that meets one fails, even in a child that would say it passed.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1";
}

// Four libraries are not built with the sanitizer, and hand what they make to threads of their own in ways that it
// cannot see: OpenAL, which mixes on a thread of its own, and the sound server's client that it loads for its devices,
// even for the loopback device of the tests; the stand-in server's HTTP library; and the software renderer of the
// tests' pictures. What the first three call is not watched. The renderer is unloaded with its last picture, which the
// runtime refuses for a library it does not watch, so of it only the races that its own code takes part in are let
// pass. Everything of our own is still watched, also where they call it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:/libopenal.so\n"
           "called_from_lib:/libpulse.so\n"
           "called_from_lib:/libpulsecommon-\n"
           "called_from_lib:/libcpp-httplib.so\n"
           "race:/swrast_dri.so\n";
}
