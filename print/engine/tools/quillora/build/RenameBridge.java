package quillora.build;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.HashMap;
import java.util.Map;
import org.objectweb.asm.ClassReader;
import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.commons.ClassRemapper;
import org.objectweb.asm.commons.SimpleRemapper;

/**
 * Gives the methods of the engine's entry class a/b/g6 the short names the
 * program looks up through JNI. Several of them are Java keywords, so the
 * source uses readable names and this tool renames the compiled class, each
 * method chosen by name and descriptor.
 *
 * Usage: RenameBridge classes-folder (the class file is rewritten in place).
 */
public final class RenameBridge {
    static final String OWNER = "a/b/g6";

    static Map<String, String> mapping() {
        Map<String, String> m = new HashMap<>();
        m.put(OWNER + ".pdfTemplateFolder(Ljava/lang/String;)V", "do");
        m.put(OWNER + ".xmlTemplateFolder(Ljava/lang/String;)V", "if");
        m.put(OWNER + ".outputFolder(Ljava/lang/String;)V", "a");
        m.put(OWNER + ".pdfPath()Ljava/lang/String;", "a");
        m.put(OWNER + ".options(I)V", "if");
        m.put(OWNER + ".beginJob()V", "if");
        m.put(OWNER + ".loadFonts()V", "int");
        m.put(OWNER + ".noPageHeader()V", "new");
        m.put(OWNER + ".loadTemplateTables()V", "for");
        m.put(OWNER + ".condensed(I)V", "a");
        m.put(OWNER + ".readReturn(Ljava/lang/String;)I", "for");
        m.put(OWNER + ".writePdf(III)I", "a");
        return m;
    }

    public static void main(String[] args) throws IOException {
        if (args.length != 1) {
            System.err.println("usage: RenameBridge classes-folder");
            System.exit(2);
        }
        Path file = Paths.get(args[0], OWNER + ".class");
        ClassReader reader = new ClassReader(Files.readAllBytes(file));
        ClassWriter writer = new ClassWriter(0);
        reader.accept(new ClassRemapper(writer, new SimpleRemapper(mapping())), 0);
        Files.write(file, writer.toByteArray());
    }
}
