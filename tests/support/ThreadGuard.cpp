// Linked into the test programs without the `threads` label. A test in them
// that starts a thread fails with a line saying what to do: its program (or
// its source, see prison_test's THREAD_SOURCES) needs the label, so that the
// ThreadSanitizer run covers it. The program's own pthread_create takes the
// calls of every library, std::thread's included, and hands them on.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<int> g_started{0};

class ThreadGuard final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_started.store(0); }

    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (g_started.load() == 0) {
            return;
        }
        std::fprintf(stderr,
                     "%s.%s started %d thread(s), but its test program is not labelled threads: label it "
                     "(prison_test LABEL threads, or THREAD_SOURCES for its file) so that the "
                     "ThreadSanitizer run covers it\n",
                     info.test_suite_name(), info.name(), g_started.load());
        std::fflush(stderr);
        std::_Exit(1);
    }
};

const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ThreadGuard);
    return true;
}();

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    g_started.fetch_add(1);
    return next(thread, attr, start, arg);
}
