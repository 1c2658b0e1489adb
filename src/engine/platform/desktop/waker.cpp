/*
 * Carries wakes from signal handlers and other threads to SDL's event queue. OnSignal and
 * WakeMainLoop touch only atomics and a semaphore; RelayWakes waits on that semaphore in its own
 * thread and pushes the event. The quit and describe flags stay set until they are taken.
 */
#include "engine/platform/desktop/waker.hpp"

#include "engine/platform/main_loop.hpp"

#include <SDL.h>
#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <csignal>

namespace quendari::platform {
namespace {

/// Global because a signal handler has no other way to reach it.
struct Requests {
    Requests() noexcept { sem_init(&posted, 0, 0); }

    sem_t posted{};
    std::atomic<bool> wake = false;
    std::atomic<bool> quit = false;
    std::atomic<bool> describe = false;
} requests;

void OnSignal(int signal) {
    (signal == SIGUSR1 ? requests.describe : requests.quit) = true;
    // Comes after the flag, so that a loop woken by this finds the request.
    WakeMainLoop();
}

void Catch(int signal, int flags) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART | flags;
    sigaction(signal, &action, nullptr);
}

void RelayWakes(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "QuendariWake");
    while (!stop.stop_requested()) {
        // Clearing `wake` before the push lets a later wake post again. The destructor's post
        // alone leaves it false and pushes nothing.
        if (sem_wait(&requests.posted) == 0 && requests.wake.exchange(false)) {
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
        }
    }
}

} // namespace

void WakeMainLoop() {
    // Wakes that come before the relay has run share one post.
    if (!requests.wake.exchange(true)) {
        sem_post(&requests.posted);
    }
}

Waker::Waker() : _thread(RelayWakes) {}

void Waker::CatchSignals() {
    // A second Ctrl+C ends a program that does not answer the first.
    Catch(SIGINT, static_cast<int>(SA_RESETHAND));
    Catch(SIGTERM, 0);
    Catch(SIGUSR1, 0);
}

Waker::~Waker() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // The stop must precede the post, or the thread could wake, see no stop and wait again while
    // the join hangs.
    _thread.request_stop();
    sem_post(&requests.posted);
}

bool Waker::TakeQuitRequest() {
    return requests.quit.exchange(false);
}

bool Waker::TakeDescribeRequest() {
    return requests.describe.exchange(false);
}

} // namespace quendari::platform
