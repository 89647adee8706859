// Read by the sanitizers' run-time libraries, where the build has them. ASAN_OPTIONS and UBSAN_OPTIONS override these.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:hard_rss_limit_mb=3000";
}

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
