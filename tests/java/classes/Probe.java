/** A method for each kind of argument and result. */
public class Probe {
    static String describe(boolean flag, int whole, float real, String text) {
        return flag + " " + whole + " " + real + " " + text + " " + text.length();
    }

    static boolean not(boolean flag) { return !flag; }
    static int negate(int whole) { return -whole; }
    static float half(float real) { return real / 2; }
    static String nothing() { return null; }

    static int failInt() { throw new IllegalStateException("?key=secret"); }
    static String failText() { throw new IllegalStateException("?key=secret"); }

    static int threadCount() { return Thread.getAllStackTraces().size(); }
}
