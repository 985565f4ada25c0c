/**
 * What a phone's GL view gives the thread that draws: a surface with an OpenGL ES 1 context current on it. The
 * natives make it on the calling thread, which is then the game's drawing thread.
 */
final class TestSurface {
    private TestSurface() {}

    static {
        System.load(System.getProperty("testsurface.library"));
    }

    /** Null once the surface is current; else why it could not be made. */
    static native String make(int width, int height);

    /** As when a phone takes the surface and its context away. */
    static native void destroy();

    /** Leaves the thread with no context current. */
    static native void release();

    static native boolean makeCurrent();

    /** 0xRRGGBB, row by row from the top. */
    static native int[] pixels();

    static void open(int width, int height) {
        String error = make(width, height);
        if (error != null) Check.fail("no GL surface: " + error);
    }
}
