import com.stonegenerals.game.GameRenderer;
import com.stonegenerals.game.JNIInterface;

/**
 * Runs the game library on a GL surface as a phone's view would give it, reads the title back from the surface and
 * holds it against the software drawing of the same title; then takes the context away and makes the surface again.
 * Arguments: the library's path and the software drawing of the title, a 640 x 960 PNG.
 */
public final class SurfaceFrames {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    /** Edges of text and of scaled pictures fall on slightly other pixels; a lost picture is far more than this. */
    private static final double MEAN_AT_MOST = 1.5;
    private static final double FAR_SHARE_AT_MOST = 0.01;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        final int[] title = Check.picture(args[1], WIDTH, HEIGHT);
        // The game fits its design to the screen that the app reports.
        JNIInterface.install(new JNIInterface.Platform() {
            public int screenWidth() { return WIDTH; }

            public int screenHeight() { return HEIGHT; }

            public void showWebView(String text, int type) {}

            public void closeWebView() {}

            public int command(int code, String text) { return 0; }
        });
        TestSurface.open(WIDTH, HEIGHT);

        // A surface without pixels starts nothing and breaks nothing; the next one starts the game.
        GameRenderer.nativeInit(WIDTH, 0);
        if (!GameRenderer.nativeRender()) Check.fail("a surface without pixels ended the game");
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        runFor(3000);
        expectTitle("the title", title);

        // Without a current context, frames are skipped until it is current again.
        TestSurface.release();
        for (int frame = 0; frame < 5; ++frame) {
            if (!GameRenderer.nativeRender()) Check.fail("a frame without a context ended the game");
        }
        if (!TestSurface.makeCurrent()) Check.fail("the context could not be made current again");
        runFor(100);
        expectTitle("the title after frames without a context", title);

        // The surface and its context are lost and made anew: every picture is made again in the new one.
        TestSurface.destroy();
        if (!GameRenderer.nativeRender()) Check.fail("a frame without a surface ended the game");
        TestSurface.open(WIDTH, HEIGHT);
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        if (!GameRenderer.nativeRender()) Check.fail("the game ended with its surface");
        expectTitle("the title on a new surface", title);
        System.out.println("drawn on the GL surface");
    }

    private static void expectTitle(String what, int[] title) {
        Check.Likeness likeness = Check.compare(title, TestSurface.pixels());
        System.out.println(what + ", read back from the GL surface, against the software drawing: " + likeness);
        if (likeness.mean > MEAN_AT_MOST || likeness.farShare > FAR_SHARE_AT_MOST) {
            Check.fail(what + " is not drawn as the software drawing draws it");
        }
    }

    private static void runFor(long millis) {
        final long end = System.currentTimeMillis() + millis;
        while (System.currentTimeMillis() < end) {
            if (!GameRenderer.nativeRender()) Check.fail("the game ended by itself");
            Check.sleep(20);
        }
    }
}
