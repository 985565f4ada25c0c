package com.stonegenerals.game;

/** The bridge between the game library and the app: the library calls the static methods, the app the natives. */
public final class JNIInterface {
    /** What the app does for the library; the app installs its own. */
    public interface Platform {
        int screenWidth();

        int screenHeight();

        void showWebView(String text, int type);

        void closeWebView();

        /** Carries out a command; its outcome may come later, through {@link #platformCallBack}. */
        int command(int code, String text);
    }

    private static volatile Platform platform;

    private JNIInterface() {}

    public static void install(Platform app) {
        platform = app;
    }

    public static int getScreenWidth() {
        Platform app = platform;
        return app == null ? 0 : app.screenWidth();
    }

    public static int getScreenHeight() {
        Platform app = platform;
        return app == null ? 0 : app.screenHeight();
    }

    public static void showWebView(String text, int type) {
        Platform app = platform;
        if (app != null) app.showWebView(text, type);
    }

    public static void closeWebView() {
        Platform app = platform;
        if (app != null) app.closeWebView();
    }

    public static int getUserId(int code, String text) {
        Platform app = platform;
        return app == null ? 0 : app.command(code, text);
    }

    /** From any thread: an event of the platform, with its text. */
    public static native void platformCallBack(String text, int event);

    public static native void gamApkpath(String path);

    /** From any thread: the game ends at its next frame. */
    public static native void finish();
}
