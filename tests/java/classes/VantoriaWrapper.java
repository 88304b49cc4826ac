package com.kirwanembo.wrapper;

public class VantoriaWrapper {
    public static void load(String library) { System.load(library); }

    static float getAvailableMemory() { return 1.5f; }

    static void copyFileToSD(String source, String name) {
        onCopyFileToSDSuccess(source);
        onCopyFileToSDSuccess(null);
    }

    static native void onCopyFileToSDSuccess(String path);
}
