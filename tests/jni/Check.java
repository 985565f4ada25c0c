import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

/** What the JVM tests share: failing, and telling how far a frame on the GL surface is from a picture. */
final class Check {
    private Check() {}

    static void fail(String why) {
        System.err.println("FAILED: " + why);
        System.exit(1);
    }

    static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    /** How far two frames are apart, channel by channel. */
    static final class Likeness {
        static final int NEAR = 16;
        int largest;
        double mean;
        /** Pixels with a channel more than NEAR apart. */
        double farShare;

        @Override
        public String toString() {
            return String.format("largest %d, mean %.3f, %.3f%% of pixels more than %d apart", largest, mean,
                    farShare * 100, NEAR);
        }
    }

    static Likeness compare(int[] left, int[] right) {
        if (left.length != right.length) fail("frames of " + left.length + " and " + right.length + " pixels");
        Likeness likeness = new Likeness();
        long total = 0;
        long far = 0;
        for (int index = 0; index < left.length; ++index) {
            int worst = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                int difference = Math.abs((left[index] >> shift & 0xFF) - (right[index] >> shift & 0xFF));
                worst = Math.max(worst, difference);
                total += difference;
            }
            likeness.largest = Math.max(likeness.largest, worst);
            if (worst > Likeness.NEAR) ++far;
        }
        likeness.mean = (double) total / (3.0 * left.length);
        likeness.farShare = (double) far / left.length;
        return likeness;
    }

    /** A picture's pixels as 0xRRGGBB, row by row from the top. */
    static int[] picture(String path, int width, int height) throws IOException {
        BufferedImage image = ImageIO.read(new File(path));
        if (image == null || image.getWidth() != width || image.getHeight() != height) fail("no " + width + " x " + height + " picture in " + path);
        int[] pixels = image.getRGB(0, 0, width, height, null, 0, width);
        for (int index = 0; index < pixels.length; ++index) pixels[index] &= 0xFFFFFF;
        return pixels;
    }

    /** Whether the pixels from `from` up to `to` are all black. */
    static boolean black(int[] pixels, int from, int to) {
        for (int index = from; index < to; ++index) if ((pixels[index] & 0xFFFFFF) != 0) return false;
        return true;
    }

    /** How many of the frame's pixels are not black. */
    static double litShare(int[] pixels) {
        long lit = 0;
        for (int pixel : pixels) if ((pixel & 0xFFFFFF) != 0) ++lit;
        return (double) lit / pixels.length;
    }
}
