#pragma once

namespace engine {

/// What a game gives the engine. Making one registers it as the application that the host runs.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Null until a game has made one.
    static Application* current();

    /// Called before the window is made.
    virtual void initSurfaceAttributes() {}
    /// Called once the engine stands, to run the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onAppPaused() = 0;
    virtual void onAppResumed() = 0;
};

} // namespace engine
