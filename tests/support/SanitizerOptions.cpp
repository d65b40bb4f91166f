// The sanitizer settings of every test program, built into the program so
// that CTest, a debugger and a hand run all get the same ones. Leaks are not
// looked for (the engine's per-runtime singletons end with the process);
// undefined behaviour stops the test with a stack.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0:abort_on_error=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
