package quillora.makereport;

import java.io.File;
import java.util.LinkedHashMap;
import java.util.Map;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/**
 * A form's print template: its title and the caption of each field, from the
 * print XML the program writes for the form (a "form" element holding one
 * "field" element per field, with id, caption and, for a choice, its
 * choices separated by "|"; a table field holds a "row" element with its
 * columns).
 */
public final class FormTemplate {
    public String title = "";
    public final Map<Integer, String> captions = new LinkedHashMap<>();
    public final Map<Integer, FormTemplate> columns = new LinkedHashMap<>();
    public final Map<Integer, String[]> choices = new LinkedHashMap<>();

    public String caption(int id) {
        return captions.get(id);
    }

    /** The text of choice index of a choice field, null when there is none. */
    public String choice(int id, long index) {
        String[] c = choices.get(id);
        return c == null || index < 0 || index >= c.length ? null : c[(int) index];
    }

    /** The template in the file, or null when it is missing or unreadable. */
    public static FormTemplate load(File file) {
        if (file == null || !file.isFile())
            return null;
        try {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            f.setExpandEntityReferences(false);
            DocumentBuilder b = f.newDocumentBuilder();
            Document doc = b.parse(file);
            Element root = doc.getDocumentElement();
            if (!"form".equals(root.getTagName()))
                return null;
            FormTemplate t = new FormTemplate();
            t.title = root.getAttribute("title");
            t.readFields(root);
            return t;
        } catch (Exception e) {
            return null;
        }
    }

    private void readFields(Element parent) {
        for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (!(n instanceof Element) || !"field".equals(((Element) n).getTagName()))
                continue;
            Element e = (Element) n;
            int id;
            try {
                id = Integer.parseInt(e.getAttribute("id"));
            } catch (NumberFormatException ex) {
                continue;
            }
            captions.put(id, e.getAttribute("caption"));
            if (e.hasAttribute("choices"))
                choices.put(id, e.getAttribute("choices").split("\\|", -1));
            for (Node r = e.getFirstChild(); r != null; r = r.getNextSibling()) {
                if (r instanceof Element && "row".equals(((Element) r).getTagName())) {
                    FormTemplate cols = new FormTemplate();
                    cols.readFields((Element) r);
                    columns.put(id, cols);
                }
            }
        }
    }
}
