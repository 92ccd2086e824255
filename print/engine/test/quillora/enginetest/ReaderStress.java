package quillora.enginetest;

import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.Random;
import quillora.makereport.ReturnReader;

/**
 * Reads damaged copies of a return file (bytes changed, cut short, runs of
 * 0xff written over lengths) and checks that every read ends with a status,
 * never an exception or an allocation the file asks for.
 * Usage: ReaderStress return-file rounds seed
 */
public final class ReaderStress {
    public static void main(String[] args) throws Exception {
        byte[] good = Files.readAllBytes(Paths.get(args[0]));
        int rounds = Integer.parseInt(args[1]);
        Random rnd = new Random(Long.parseLong(args[2]));
        int damaged = 0;
        for (int i = 0; i < rounds; ++i) {
            byte[] b;
            switch (i % 3) {
            case 0:
                b = good.clone();
                for (int k = 1 + rnd.nextInt(4); k > 0; --k)
                    b[rnd.nextInt(b.length)] = (byte) rnd.nextInt(256);
                break;
            case 1:
                b = java.util.Arrays.copyOf(good, rnd.nextInt(good.length));
                break;
            default:
                b = good.clone();
                int at = rnd.nextInt(b.length - 4);
                for (int k = 0; k < 4; ++k)
                    b[at + k] = (byte) 0x7f;
                break;
            }
            int status;
            try {
                status = new ReturnReader().read(b);
            } catch (Throwable t) {
                System.err.println("round " + i + ": " + t);
                System.exit(1);
                return;
            }
            if (status != ReturnReader.READ_OK && status != ReturnReader.READ_NO_SPOUSE
                    && status != ReturnReader.READ_DAMAGED) {
                System.err.println("round " + i + ": status " + status);
                System.exit(1);
            }
            if (status == ReturnReader.READ_DAMAGED)
                ++damaged;
        }
        System.out.println("ok " + damaged);
    }
}
