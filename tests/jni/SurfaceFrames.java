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
    /** Rows of black above and below the title on the larger surface. */
    private static final int BAR = 40;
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

        // A surface of another size, as after the phone was turned: the title is fitted into it with bars, and a
        // touch in its pixels lands where it is seen. The game's own size stays that of the first surface.
        TestSurface.destroy();
        TestSurface.open(2 * WIDTH, 2 * HEIGHT + 2 * BAR);
        GameRenderer.nativeInit(2 * WIDTH, 2 * HEIGHT + 2 * BAR);
        if (!GameRenderer.nativeRender()) Check.fail("the game ended with its surface");
        int[] larger = TestSurface.pixels();
        if (!Check.black(larger, 0, 2 * WIDTH * BAR) || !Check.black(larger, larger.length - 2 * WIDTH * BAR, larger.length)) {
            Check.fail("no bars above and below the title");
        }
        // Its pictures are drawn at twice the size and its texts made at twice the density, so that edges come out
        // softer once halved back; a lost picture would still be far more than this.
        expectTitle("the title on a surface twice as large", halved(larger, BAR), title, 3 * MEAN_AT_MOST,
                10 * FAR_SHARE_AT_MOST);
        // The enter button, a design point from the lower left, in the larger surface's pixels from the top left.
        GameRenderer.nativeTouchesBegin(2 * 320, BAR + 2 * (HEIGHT - 50));
        GameRenderer.nativeRender();
        GameRenderer.nativeTouchesEnd(2 * 320, BAR + 2 * (HEIGHT - 50));
        runFor(1000);
        Check.Likeness entered = Check.compare(larger, TestSurface.pixels());
        System.out.println("a second after the enter button was touched, against the title before: " + entered);
        if (entered.farShare < 0.02) Check.fail("a touch on the larger surface missed the enter button");
        System.out.println("drawn on the GL surface");
    }

    private static void expectTitle(String what, int[] title) {
        expectTitle(what, TestSurface.pixels(), title, MEAN_AT_MOST, FAR_SHARE_AT_MOST);
    }

    private static void expectTitle(String what, int[] pixels, int[] title, double meanAtMost, double farShareAtMost) {
        Check.Likeness likeness = Check.compare(title, pixels);
        System.out.println(what + ", read back from the GL surface, against the software drawing: " + likeness);
        if (likeness.mean > meanAtMost || likeness.farShare > farShareAtMost) {
            Check.fail(what + " is not drawn as the software drawing draws it");
        }
    }

    /** The middle of a surface twice the title's size, with `bar` rows above and below, each 2 x 2 pixels as one. */
    private static int[] halved(int[] pixels, int bar) {
        final int[] half = new int[WIDTH * HEIGHT];
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                int red = 0;
                int green = 0;
                int blue = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        final int pixel = pixels[(bar + 2 * y + dy) * 2 * WIDTH + 2 * x + dx];
                        red += pixel >> 16 & 0xFF;
                        green += pixel >> 8 & 0xFF;
                        blue += pixel & 0xFF;
                    }
                }
                half[y * WIDTH + x] = (red + 2) / 4 << 16 | (green + 2) / 4 << 8 | (blue + 2) / 4;
            }
        }
        return half;
    }

    private static void runFor(long millis) {
        final long end = System.currentTimeMillis() + millis;
        while (System.currentTimeMillis() < end) {
            if (!GameRenderer.nativeRender()) Check.fail("the game ended by itself");
            Check.sleep(20);
        }
    }
}
