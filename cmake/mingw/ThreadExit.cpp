// Linked into the module in place of libstdc++'s __cxa_thread_atexit, which keeps a library loaded until every thread
// that registered a destructor has ended. JUCE's text analysis keeps a cache of up to 128 entries in a thread_local, so
// once the editor had drawn text the module could not unload before the host's interface thread ended, and a host
// whose interface thread then ended hung. No destructor of a thread_local runs here: each thread's cache stays, as
// memory and nothing else, when the thread ends or the module unloads.
extern "C" int __wrap___cxa_thread_atexit (void (*) (void*), void*, void*)
{
    return 0;
}
