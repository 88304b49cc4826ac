import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Starts the app as a phone does: its classes come from a loader of their own, unknown to the system's. */
public class Host {
    static void start(String appJar, String library) throws Exception {
        ClassLoader app = new URLClassLoader(new URL[] {new File(appJar).toURI().toURL()});
        Thread.currentThread().setContextClassLoader(app);
        app.loadClass("com.kirwanembo.wrapper.VantoriaWrapper").getMethod("load", String.class).invoke(null, library);
    }
}
