<?xml version="1.0" encoding="UTF-8"?>
<!--
  Runs every check of a manifest in one Saxon process, so each rule set is
  compiled once however many invoices it checks:

    <checks>
      <ruleset name="..." xslt="URI"/>        a ready validation stylesheet
      <ruleset name="..." schematron="URI"/>  compiled here with SchXslt
      <ruleset name="..." schematron="URI" merge="URI" syntax="..."/>
                                              merged first by the stylesheet `merge`,
                                              called with the parameter `syntax`
      <check file="URI" ruleset="..."/>
    </checks>

  The result lists each check's failed assertions and reports with their flag.
-->
<xsl:stylesheet version="3.0"
                xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:xs="http://www.w3.org/2001/XMLSchema"
                xmlns:map="http://www.w3.org/2005/xpath-functions/map"
                xmlns:sch="http://purl.oclc.org/dsdl/schematron"
                xmlns:svrl="http://purl.oclc.org/dsdl/svrl"
                xmlns:v="urn:vornel:validate"
                exclude-result-prefixes="#all">

  <xsl:param name="manifest" as="xs:string" required="yes"/>
  <xsl:param name="schxslt" as="xs:string" required="yes"/>

  <xsl:output method="xml" indent="yes"/>

  <!-- The schematron of a rule set, merged where it says so. -->
  <xsl:function name="v:schematron" as="document-node()">
    <xsl:param name="ruleset" as="element(ruleset)"/>
    <xsl:variable name="source" select="doc($ruleset/@schematron)"/>
    <xsl:choose>
      <xsl:when test="$ruleset/@merge">
        <xsl:variable name="merged" select="transform(map {
            'stylesheet-location': string($ruleset/@merge),
            'source-node': $source,
            'stylesheet-params': map {QName('', 'syntax'): string($ruleset/@syntax)}})?output"/>
        <!-- The merged copy stands where its source stands: its includes are found from there. -->
        <xsl:document>
          <xsl:apply-templates select="$merged" mode="anchor">
            <xsl:with-param name="base" select="string($ruleset/@schematron)" tunnel="yes"/>
          </xsl:apply-templates>
        </xsl:document>
      </xsl:when>
      <xsl:otherwise>
        <xsl:sequence select="$source"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:function>

  <xsl:mode name="anchor" on-no-match="shallow-copy"/>
  <xsl:template match="sch:include/@href" mode="anchor">
    <xsl:param name="base" tunnel="yes"/>
    <xsl:attribute name="href" select="resolve-uri(., $base)"/>
  </xsl:template>

  <xsl:template name="xsl:initial-template">
    <xsl:variable name="checks" select="doc($manifest)/checks"/>
    <xsl:variable name="stylesheets" as="map(xs:string, map(*))">
      <xsl:map>
        <xsl:for-each select="$checks/ruleset[@name = $checks/check/@ruleset]">
          <xsl:map-entry key="string(@name)" select="
              if (@xslt) then map {'stylesheet-location': string(@xslt)}
              else map {'stylesheet-node': transform(map {
                  'stylesheet-location': $schxslt,
                  'source-node': v:schematron(.)})?output}"/>
        </xsl:for-each>
      </xsl:map>
    </xsl:variable>
    <results>
      <xsl:for-each select="$checks/check">
        <xsl:variable name="report" select="transform(map:merge(($stylesheets(string(@ruleset)),
            map {'source-node': doc(@file)})))?output"/>
        <result file="{@file}" ruleset="{@ruleset}" fired="{count($report//svrl:fired-rule)}">
          <xsl:for-each select="$report//(svrl:failed-assert | svrl:successful-report)">
            <finding id="{@id}" flag="{@flag}" location="{@location}">
              <xsl:value-of select="normalize-space(svrl:text)"/>
            </finding>
          </xsl:for-each>
        </result>
      </xsl:for-each>
    </results>
  </xsl:template>

</xsl:stylesheet>
