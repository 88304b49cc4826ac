/*
 * Keeps a pointer to the application made last, and clears it when that one is destroyed.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {

Application* registered = nullptr;

} // namespace

Application::Application() {
    registered = this;
}

Application::~Application() {
    if (registered == this)
        registered = nullptr;
}

Application* Application::current() {
    return registered;
}

} // namespace engine
