import com.stonegenerals.game.GameRenderer;
import com.stonegenerals.game.JNIInterface;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * Starts the game library in this JVM on a GL surface, taps through the start scene and the login button, answers
 * the platform login from a thread of its own, as a phone's SDK does, and waits for the notices that follow a login
 * over the main scene.
 * Arguments: the library's path and the account to log in with.
 */
public final class LoginFromSecondThread {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static final long FRAME_MILLIS = 20;
    private static final long TIMEOUT_MILLIS = 180_000;
    private static final int CMD_SERVER_URL = 1;
    private static final int CMD_PLATFORM_LOGIN = 90;
    private static final int EVENT_PLATFORM_LOGIN = 90;
    private static final int NOTICE_VIEW = 1;

    private static final List<Integer> commands = new CopyOnWriteArrayList<>();
    private static final List<Integer> webViews = new CopyOnWriteArrayList<>();
    private static volatile Thread sdkThread;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        final String account = args[1];
        final Thread gameThread = Thread.currentThread();
        JNIInterface.install(new JNIInterface.Platform() {
            public int screenWidth() { return WIDTH; }

            public int screenHeight() { return HEIGHT; }

            public void showWebView(String text, int type) { webViews.add(type); }

            public void closeWebView() {}

            public int command(int code, String text) {
                if (Thread.currentThread() != gameThread) throw new IllegalStateException("command off the game thread");
                commands.add(code);
                if (code == CMD_PLATFORM_LOGIN) {
                    sdkThread = new Thread(() -> {
                        sleep(100);
                        JNIInterface.platformCallBack(account, EVENT_PLATFORM_LOGIN);
                    }, "platform-sdk");
                    sdkThread.start();
                }
                return 0;
            }
        });
        JNIInterface.gamApkpath("/data/app/stonegenerals.apk");
        TestSurface.open(WIDTH, HEIGHT);
        GameRenderer.nativeInit(WIDTH, HEIGHT);

        final long start = System.currentTimeMillis();
        long nextTap = start + 1500;
        boolean entered = false;
        int[] title = null;
        while (!webViews.contains(NOTICE_VIEW)) {
            if (System.currentTimeMillis() - start > TIMEOUT_MILLIS) fail("no login notice; commands " + commands);
            if (!GameRenderer.nativeRender()) fail("the game ended by itself");
            if (System.currentTimeMillis() >= nextTap && !commands.contains(CMD_PLATFORM_LOGIN)) {
                // The enter button of the start scene first, then the login button, until the login is asked for.
                if (entered) {
                    tap(125 + 20, 515 + 20);
                } else {
                    title = TestSurface.pixels();
                    tap(320, 50);
                }
                entered = true;
                nextTap = System.currentTimeMillis() + 700;
            }
            sleep(FRAME_MILLIS);
        }
        if (!commands.contains(CMD_SERVER_URL)) fail("the server's address was never handed over");
        sdkThread.join();
        GameRenderer.nativeRender();
        final int[] main = TestSurface.pixels();
        // The main scene covers the surface, and is not the title.
        if (Check.litShare(title) < 0.9 || Check.litShare(main) < 0.9) fail("the surface is not covered");
        Check.Likeness fromTitle = Check.compare(title, main);
        System.out.println("the main scene against the title: " + fromTitle);
        if (fromTitle.farShare < 0.3) fail("the main scene is not drawn on the surface");

        // A surface made again, as after the loss of the graphics context, starts nothing anew and shows the same.
        for (int frame = 0; frame < 100; ++frame) {
            GameRenderer.nativeRender();
            sleep(FRAME_MILLIS);
        }
        final int[] lastOnOld = TestSurface.pixels();
        final int before = commands.size();
        TestSurface.destroy();
        TestSurface.open(WIDTH, HEIGHT);
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        if (!GameRenderer.nativeRender()) fail("the game ended with its surface");
        Check.Likeness again = Check.compare(lastOnOld, TestSurface.pixels());
        System.out.println("the main scene's first frame on a new surface against its last on the old: " + again);
        if (again.farShare > 0.01) fail("the main scene is not whole on the new surface");
        for (int frame = 0; frame < 50; ++frame) {
            if (!GameRenderer.nativeRender()) fail("the game ended with its surface");
            sleep(FRAME_MILLIS);
        }
        if (commands.size() != before) fail("a second surface started the game again: " + commands);

        Thread finisher = new Thread(JNIInterface::finish, "app");
        finisher.start();
        finisher.join();
        int frames = 0;
        while (GameRenderer.nativeRender()) {
            if (++frames > 100) fail("finish did not end the game");
        }
        System.out.println("logged in as " + account + "; commands " + commands + "; web views " + webViews);
    }

    /** A design point from the lower left, as pixels from the top left of a 640 x 960 surface. */
    private static void tap(float x, float y) {
        GameRenderer.nativeTouchesBegin(x, HEIGHT - y);
        GameRenderer.nativeRender();
        GameRenderer.nativeTouchesEnd(x, HEIGHT - y);
    }

    private static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static void fail(String why) {
        System.err.println("FAILED: " + why);
        System.exit(1);
    }
}
